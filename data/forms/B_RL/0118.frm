% U-tube tubesheet, ASME VIII-2 4.18.7.4 steps 7 and 8:
% Mp = (M* - Do^2/32 F (Ps - Pt))/(1 + F),
% Mo = Mp + Do^2/64 (3 + nu*)(Ps - Pt), M = MAX(|Mp|, |Mo|).


 MOMENTS Mp, Mo AND M (VIII-2 4.18.7.4 steps 7 and 8)

 Mp = (M* - Do^2/32 F (Ps - Pt))/(1 + F)
    = ({              - {          ^2/32*{         *({
      - {             ))/(1 + {         )
    = {              }/{

 Mo = Mp + Do^2/64 (3 + nu*)(Ps - Pt)
    = {              + {          ^2/64*(3 + {        )*({
      - {             )
    = {              }/{

 M = MAX(|Mp|, |Mo|) = MAX(|{              |, |{              |)
    = {              }/{
