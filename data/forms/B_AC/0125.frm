% Hub neck of an integral hubbed flange under internal pressure:
% UG-27(c)(1) t = P IR/(S E - 0.6 P) + c + Tol, or Appendix 1-1(a)(1)
% t = P OR/(S E + 0.4 P) + c + Tol, against the nominal neck thickness.


 HUB NECK UNDER INTERNAL PRESSURE
 Design pressure, P .......  {              {Allowable, S ...... {
 Outside radius, OR .......  {               Inside radius, IR   {
 Joint efficiency, E ......  {               Corrosion, c .....  {
 {                                           Undertolerance, Tol {
 tr = {                          {                    tr = {
 Neck thickness used ......  {               Nominal neck .....  {
 Hub base, g1 + c .........  {               Neck, g0 .........  {
 Hub thickness, g1 ........  {
 {
