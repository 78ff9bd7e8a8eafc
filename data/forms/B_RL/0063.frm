% VIII-2 4.18.10.4 step 1 channel coefficients of an integral channel
% (configurations a, e, f): beta_c, k_c, lambda_c, delta_c; factor 2 for a
% channel closed by a flat head.


 VIII-2 4.18.10.4 STEP 1  CHANNEL COEFFICIENTS        configuration {
 beta_c = [12*(1-nu_c^2)]^0.25/((Dc+tc)*tc)^0.5
   nu_c {        Dc {          tc {          tc {
   beta_c {            1/mm or 1/in
 k_c = beta_c*Ec*tc^3/(6*(1-nu_c^2))
   beta_c {            Ec {            tc {
   nu_c {        k_c {
 lambda_c = 6*Dc*k_c/h^3*(1 + h*beta_c + h^2*beta_c^2/2)
   Dc {          h {          k_c {            h {
   beta_c {            h {          beta_c {
   lambda_c {
 delta_c = Dc^2/(4*Ec*tc)*(1 - nu_c/f)     f = {        (eq. {  )
   Dc {          Ec {            tc {          f {
   nu_c {        delta_c {
