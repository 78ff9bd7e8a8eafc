% Fixed tubesheet, UHX-13.5.2 step 2: axial stiffnesses of the shell (plain,
% or with bands) and of the tubes, Kst and J, and the shell coefficients
% betas, ks, lambdas and deltas. ks and lambdas take the shell modulus the
% load case used: Es, or E*s = facts Es after the elastic-plastic re-run
% (UHX-13.7); deltas the elastic Es. J to three significant figures at
% least. A dash: the value does not apply.


 STEP 2 - STIFFNESSES AND SHELL COEFFICIENTS (ASME VIII-1 UHX-13.5.2)
 --------------------------------------------------------------------
 Shell axial stiffness, Ks = pi ts (Ds+ts) Es/L  {
 Shell axial stiffness with bands, Ks .......... {
 Tube axial stiffness, Kt = pi tt (dt-tt) Et/L . {
 Axial stiffness ratio, Kst = Ks/(Nt Kt) ....... {
 Expansion joint factor, J = 1/(1 + Ks/KJ) ..... {
 Shell coefficients:
  betas = [12 (1-vs**2)]**0.25/[(Ds+ts) ts]**0.5 {
  ks = betas {                                   {
  lambdas = 6 Ds ks/h**3 (1+h betas+(h betas)**2/2)
                                                 {
  deltas = {
                                                 {
