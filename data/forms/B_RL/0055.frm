% ASME VIII-2 4.18.8 fixed tubesheet, load cases 1 to 8, under the vessel's
% division and class: the tube buckling factor fs, the tube coefficients
% Ft,min and Ft,max, the axial tube stresses sigma t,1 and sigma t,2
% against St, and the buckling limit Stb (fs and Stb only for a
% compressive tube stress); the VIII-2 form of the VIII-1 page B_MA0044.


 {
 TUBE STRESSES PER LOAD CASE (VIII-2 4.18.8)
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
