% Cone-to-cylinder junction, large end under external pressure, ASME VIII-1
% Appendix 1-8(b): rings of both ends, required area ArL against the
% effective area AeL, the ring placed for the difference.



 LARGE END - EXTERNAL PRESSURE (ASME VIII-1 APPENDIX 1-8)
                              Large end                 Small end
 Ring area .................. {                         {
 Ring thickness ............. {                         {
 Ring height ................ {                         {
 Ring outside diameter ...... {                         {
 Rule {
 Required area, ArL =
   {
                                           ArL = {
 Effective area, AeL =
   {
                                           AeL = {
{
 Area to be added, ArL - AeL  {
 Ring area .................. {             Ring height ........... {
 Ring thickness ............. {
 Ring zone .................. {             Quarter of the zone ... {
{
                                                                               *
