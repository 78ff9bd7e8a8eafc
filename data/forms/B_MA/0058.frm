% ASME VIII-1 UHX-14.5.10 tube buckling data: the tube values, the radius
% of gyration rt = sqrt(dt^2 + (dt - 2 tt)^2)/4, the slenderness Ft = k l/rt,
% Ct = sqrt(2 pi^2 Et/Sy,t) and the factor of safety Fs.


 TUBE BUCKLING DATA (UHX-14.5.10)
 Tube data ............. {            {            {
 Radius of gyration, rt = SQRT(dt^2+(dt-2*tt)^2)/4 ...... {
 Ft = k*l/rt {            Ct {            Fs {
