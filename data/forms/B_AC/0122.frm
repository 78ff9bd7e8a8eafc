% Cone-to-cylinder junction, small end under external pressure, ASME VIII-1
% Appendix 1-8(c): required area ArS against the effective area AeS, the
% ring placed for the difference.



 SMALL END - EXTERNAL PRESSURE (ASME VIII-1 APPENDIX 1-8)
 Rule {
 Required area, ArS =
   {
                                           ArS = {
 Effective area, AeS =
   {
                                           AeS = {
{
 Area to be added, ArS - AeS  {
 Ring area .................. {             Ring height ........... {
 Ring thickness ............. {
 Ring zone .................. {             Quarter of the zone ... {
                                                                               *
