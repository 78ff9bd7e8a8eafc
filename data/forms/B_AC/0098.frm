% An opening exempt from the reinforcement calculation by ASME VIII-1
% UG-36(c)(3): a page of text only.


 OPENING EXEMPT FROM REINFORCEMENT CALCULATION (ASME VIII-1 UG-36(c)(3))
 The finished opening is not larger than 3 1/2 in in a wall of 3/8 in or
 less, or 2 3/8 in in a thicker wall (UG-36(c)(3)(a)), and it lies no closer
 to another unreinforced opening than the sum of their diameters
 (UG-36(c)(3)(c)): no reinforcement calculation is required.
