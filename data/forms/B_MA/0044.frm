% ASME VIII-1 UHX-13.5.9 fixed tubesheet, load cases 1 to 8: the tube
% buckling factor fs, the tube coefficients Ft,min and Ft,max, the axial
% tube stresses sigma t,1 and sigma t,2 against St, and the buckling limit
% Stb (fs and Stb only for a compressive tube stress).


 TUBE STRESSES PER LOAD CASE (UHX-13.5.9)
 Case fs        Ft,min    Ft,max    sigma t,1 sigma t,2 St        Stb
                                    {         {         {         {
 1    {         {         {         {         {         {         {
 2    {         {         {         {         {         {         {
 3    {         {         {         {         {         {         {
 4    {         {         {         {         {         {         {
 5    {         {         {         {         {         {         {
 6    {         {         {         {         {         {         {
 7    {         {         {         {         {         {         {
 8    {         {         {         {         {         {         {
