% Torispherical or ellipsoidal head of a Division 2 vessel outside the limits
% of its rule: ASME VIII-2 4.3.6 holds for 0.7 <= L/D <= 1.0, r/D >= 0.06
% and 20 <= L/t <= 2000, and 4.3.7 for ellipsoidal heads of
% 1.7 <= k = D/2h <= 2.2. The head's ratios (k a dash for a torispherical
% head) and the statement that the rule does not rate it.


 KNUCKLE OF THE HEAD (ASME VIII-2 4.3.6): OUTSIDE THE LIMITS OF THE RULE
 L/D ....................... {             limits 0.7 <= L/D <= 1.0
 r/D ....................... {             limit  r/D >= 0.06
 L/t ....................... {             limits 20 <= L/t <= 2000
 Ratio k = D/2h ............ {             limits 1.7 <= k <= 2.2 (4.3.7)
 The head is outside the limits of VIII-2 4.3.6 / 4.3.7: it is not rated.
