% MDMT of the rated parts (ASME VIII-1 UCS-66): the exemption curve of Fig.
% UCS-66 (A, B, C or D), the MDMT read from it for the governing thickness
% (in a job in C the Code's SI value of Table UCS-66M), the ratio and the
% reduction of Fig. UCS-66.1, and the part's MDMT (no colder than -55 F,
% -48 C, UCS-66(b)(1)(b); -155 F, -104 C, at a ratio of 0.35 or less,
% UCS-66(b)(3)). * marks the governing (warmest) MDMT of the vessel; +
% a part whose MDMT is -20 F (-29 C) by UG-20(f): P-No. 1 Group 1 or 2, its
% governing thickness at most 1/2 in (curve A) or 1 in (curves B to D), in a
% hydrotested vessel designed for -20 F to 650 F (-29 C to 345 C), where
% its curve and ratio leave it warmer; it takes no ratio. A Division 2 job
% is worked by these Division 1 rules: the first line says so.


 MINIMUM DESIGN METAL TEMPERATURE (MDMT), continued
 {                                                                             U
 {                                                                             U
                          Curve    MDMT of          Ratio    Reduction  Part
 Part                     UCS-66   the curve   +    Fig. {             MDMT
 Temperatures in {
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 * governing MDMT of the vessel    + MDMT by UG-20(f), thin P-No. 1 part
 Page {   of {
