% ASME VIII-1 UHX-14 tubesheet mean metal temperature T' from the face
% temperatures, the shell and channel temperatures T's and T'c, and the
% pressures of the thermal load cases.


 TUBESHEET MEAN METAL TEMPERATURE
 T' = {
 T' {              T's {              T'c {
 Pressures of the thermal cases: {              {
