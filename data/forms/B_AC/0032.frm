% Tubesheet extension used as a flange, ASME VIII-1 Appendix 2 loose ring
% form: the lever arm hG, K, Y, the moment M = W hG, M/B' and the thickness
% the ring stress requires; its rigidity by Appendix 2-14 (VIII-2 Table
% 4.16.10) at the thickness t it sets, with the verdict; the rating as
% built by both checks, at the design temperature and new and cold.


 TUBESHEET EXTENSION AS A FLANGE, ASME VIII-1 APPENDIX 2
 Lever arm, hG = (C-Gr)/2 .  {
 K ........................  {               Y .......  {
 Moment, M = W*hG .........  {
 Moment per diameter, M/B'  {
 Required extension thickness  {
   by the ring stress, t = SQRT(M*Y/(S*B'))
 Rigidity of the {                       , division {  , {
 J = 109.4*M/(E*t^3*KL*ln K), at most 1.0
 KL .......  {               E ........  {               J .......  {
 Thickness, t .............  {               J <= 1 ..........  {
 Rating as built: the pressure each check allows, with Wm1 = Hp+H at that
 pressure; the smaller is the MAWP of the extension.
                                              Design        New and cold
 Ring stress, Wm1*hG*Y/(t^2*B') = S .....  {             {
 Rigidity, J = 1 under Mo = Wm1*hG ......  {             {
 MAWP of the extension ..................  {             {
 Governing check ........................  {
