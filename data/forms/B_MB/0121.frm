% Expanded tube-to-tubesheet joint (ASME VIII-1 Appendix A, A-2):
% interface pressure Po and its thermal change PT = Et Ets (alpha t -
% alpha ts)(T - Troom) tt / (...), fT = (Po + PT)/Po; shear yield
% 0.58 Sy,min for welded joints.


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
 Expanded length l ..........................{
 Tube wall thickness tt .....................{
 Joint temperature T ........................{
 Modulus of the tube Et .....................{
 Modulus of the tubesheet Ets ...............{
 Expansion coeff. tube, tubesheet                    }               }
 Joint coefficient ..........................{
    units: 1/1000000 x {  /{  /{
 Interface pressure Po ......................{
 Thermal change PT ..........................{
 Po + PT ....................................{
 Shear yield 0.58 Sy,min ....................{
 {                                                                             U
