% ASME VIII-1 UHX-13.5.2 fixed tubesheet with a kettle shell (a shell with
% bands, shell type 60): the axial stiffnesses of its parts, pi t (t + D)
% E / L of the two cones (times 0.8), the kettle cylinder and the two shell
% stubs at the tubesheets; the shell's axial stiffness Ks of the parts in
% series, 1/(2/Kc + 1/Kq + 2/Ks'), and Kst = Ks/(Nt Kt).


 SHELL WITH BANDS: AXIAL STIFFNESS OF THE KETTLE SHELL (UHX-13.5.2)
 Cone, Kc = 0.8 pi tk (tk+D) Ek/Lc ......... {
 Kettle cylinder, Kq = pi tq (tq+Dq) Eq/Lq . {
 Shell stub, Ks' = pi ts (ts+Ds) Es/Ls ..... {
 Shell, Ks = 1/(2/Kc + 1/Kq + 2/Ks') ....... {
 Axial stiffness ratio, Kst = Ks/(Nt Kt) ... {
