% The neck check: yield-to-tensile ratios (at most 0.8), the diameter ratio,
% Rm/t against its limit and the reaches along shell and neck.


 Yield/tensile ratio, shell ..... {                nozzle .............. {
 rho = dm/Dm .................... {                Dm/T' ............... {
 Rm/t = Dm/(2*T') ............... {                limit (250 or 100) .. {
 Reach along shell, 1.8*sqrt(T'*Dm) ........ {
 Reach along neck, 0.5*sqrt(tn*(do-tn)) .... {
