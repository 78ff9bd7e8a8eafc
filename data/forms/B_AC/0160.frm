% Flat cover under external pressure, ASME VIII-1 UG-34 with the external
% design pressure: t = d sqrt(C P / (S E)) + allowances, d the diameter
% of Fig. UG-34 and C its attachment factor.


 {
 EXTERNAL PRESSURE - FLAT COVER (ASME VIII-1 UG-34)
 Material: {
 Ext. design pressure, P ... {             Design temperature ... {
 Radiography (UW-11) ....... {             Joint efficiency, E .. {
 Allowable stress, S ....... {             Undertolerance, tol .. {
 Corrosion inside, cai ..... {             Corrosion outside, cao {
 Diameter, d ............... {             Factor C (Fig. UG-34)  {
 Required thickness, t = d*Sqrt(C*P/(S*E)) + allowances ... {
 Nominal thickness, tnom ... {
 Thickness factor .......... {             Thickness less allow.  {
