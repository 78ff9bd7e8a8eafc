% The neck check's two indices against their limits; an index equal to its
% limit meets it.


 i1 = (1.25*lambda+2+2*rho**1.5*sqrt(r))/(r**1.5*sqrt(rho)+1)
 i1 ....... {              <= 2.95*T'/tr ................. {
 i2 = (((228*rho+c1*r)*r+c2)*lambda+155)/((108*lambda+228*rho**2+228)*lambda
      +152)
 i2 ....... {              >= (0.93+0.005*lambda)*tr/T' .. {
 {
 {
