% Saddle design: saddle geometry and the horizontal loads on the saddle.
% Fields: base plate width and length, web, rib and base plate thickness,
% wear plate, height to the shell, corroded shell, ribs, axis height, the
% angles alpha, beta and the contact angle (rad), the web width G (the
% length of each rib along the axis), the yield strength S of the saddle
% material at the design temperature,
% inside and outside radius, Q, the base friction coefficient and the base
% kind, friction, wind/seismic, added and design horizontal force, the
% splitting coefficient K, the splitting force K*Q and its effective area.


 SADDLE DESIGN - GEOMETRY AND HORIZONTAL LOADS
 ----------------------------------------------------------------------------
 Base plate width, B ......... {           Base plate length . {
 Web thickness, tw ........... {           Rib thickness, tg . {
 Base plate thick., tb ....... {           Wear plate thick. . {
 Base to shell bottom ........ {           Corroded shell, ts  {
 Number of ribs, n ........... {           Axis height, h .... {
 alpha (rad) ... {           beta (rad) .... {           theta (rad) ... {
 Web width (rib length), G ... {           Saddle yield, S ... {
 Inside radius, Ri ........... {           Outside radius, Ro  {
 Saddle reaction, Q .......... {           Base coefficient .. {
 Base contact ................ {
 Friction force .............. {           Wind/seismic force  {
 Added force ................. {           Design force, Fh .. {
 Splitting force (ring tension over the saddle), with b = beta:
   K = (1-0.5*sin(b)**2+cos(b))/(pi-b+sin(b)*cos(b))
    Coefficient, K ............................. {
    Splitting force, Fs = K*Q .................. {
    Effective area resisting Fs, As ............ {
