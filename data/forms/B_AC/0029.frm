% Thickness of the ring flange of a dished cover, ASME VIII-1 Appendix
% 1-6(g): T = F + SQRT(F^2 + J), F = P B SQRT(4 L^2 - B^2) / (8 S (A - B)),
% J = (M / (S B)) (A + B) / (A - B), for the operating pressure with the
% dish offset, gasket seating, the reversed pressure P' and the second
% seating load; moments in SI and metric units in thousands.


 {
 RING FLANGE THICKNESS, ASME VIII-1 APPENDIX 1-6(g)
 T = F + SQRT(F^2+J)    J = (M/(S*B))*((A+B)/(A-B))
 F = P*B*SQRT(4*L^2-B^2)/(8*S*(A-B))
 Load case        Moment, M             J            F       Thickness, T
 Operating, P     {                     {            {       {
 Seating, W*hG    {                     {            {       {
 Reversed, P'     {                     {            {       {
 Seating, 2nd     {                     {            {       {
 Allowance taken off a given thickness ........  {
 Ring flange thickness with its allowance .....  {
 {
