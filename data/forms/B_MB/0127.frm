% U-tube tubesheet, ASME VIII-1 UHX-12.5:
% Mp = (M* - Do^2/32 F (Ps-Pt))/(1+F), Mo = Mp + Do^2/64 (3+nu*)(Ps-Pt),
% M = MAX[|Mp|, |Mo|].


 MOMENTS Mp, Mo AND M (UHX-12.5)
 {

 Load case                  1           2           3           4
 Mp in       }/{         {           {           {           {
 Mo in       }/{         {           {           {           {
 M in        }/{         {           {           {           {
