% VIII-2 4.15.3.1: saddle reactions Q, distances a of the saddles from the
% tangent lines, head depths h2, moments M1 over the saddles and M2 at
% mid-span (eq. 4.15.1 and 4.15.2) with their units.


 SADDLE SUPPORTS - ASME VIII-2 4.15: LOADS AND MOMENTS
 ----------------------------------------------------------------------------
                          Saddle 1        Saddle 2
 Saddle reaction, Q ..... {               {               {
 Distance a ............. {               {               {
 Head depth, h2 ......... {               {               {
 Moment at saddle, M1 ... {               {               {
 Moment mid-span, M2 .... {               {               {
