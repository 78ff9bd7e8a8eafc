% Closure of an expansion-joint cylinder (the outer cylinder closed onto
% the shell by end rings), by the closure sketches of ASME VIII-1 Appendix 9,
% Fig. 9-5: flat closures tc = 0.707 j SQRT(P/S) + c, at least 2 trj
% (sketches (b-3), (d), (e), (f)); conical closure (c) t = P Dbod /
% (2 cos 30 (S - 0.6 P)); sketches (a), (b-1), (b-2) not thicker than trj,
% the required thickness of the joint cylinder. Lengths in the unit shown.


 CLOSURE OF THE EXPANSION-JOINT CYLINDER, ASME VIII-1 Appendix 9
 Part                        {
 -----------------------------------------------------------------------------
 Outside diameter of the joint cylinder Do .....  {
 Inside diameter of the joint cylinder .........  {
 Closure (end ring) width j ....................  {
 Closure weld size .............................  {
 Corrosion allowance c .........................  {
 Closure thickness by the rule tc ..............  {
 Closure sketch, Fig. 9-5 ......................  {
 Rule ..........................................  {
 Required closure thickness trc ................  {
 Closure thickness used ........................  {
