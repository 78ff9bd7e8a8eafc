% Expanded tube-to-tubesheet joint (ASME VIII-1 Appendix A, A-2):
% residual interface pressure Po = (1.945 - 1.384 ri/ro) Sy,t
% ((Sy,ts/Sy,t) ro + tt)/(ro + tt) with ri, ro the tube radii,
% tube data, temperatures, moduli and expansion coefficients.


 EXPANDED JOINT, ASME VIII-1 APPENDIX A
 Tube cross-section area At .................{
 Tube allowable stress Sa ...................{
 Tube strength At Sa ........................{
 Yield strength of the tubesheet Sy,ts ......{
 Yield strength of the tube Sy,t ............{
 Expanded-length factor fe ..................{
 Lower yield strength Sy,min ................{
 Temperature factor fT, fy = Sy,ts/Sy,t              }               }
 Used (fT: 0 if below 0; fy at most 1)               }               }
 Tube outside diameter do ...................{
 Tube inside diameter di ....................{
 Tube wall thickness tt .....................{
 Mean tube radius rm ........................{
 Joint temperature T ........................{
 Room temperature Troom .....................{
 Modulus of the tube Et .....................{
 Modulus of the tubesheet Ets ...............{
 Expansion coeff. tube, tubesheet                    }               }
    units: 1/1000000 x {  /{  /{
 Residual pressure by the formula ...........{
 Interface pressure Po ......................{
