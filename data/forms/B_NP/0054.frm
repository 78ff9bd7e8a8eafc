% Division 2 cone-to-cylinder junction, large end (ASME VIII-2 4.3.11): the
% fitted factor coefficients interpolated on t_C/t_L. Fields, per row 1 to 11:
% the row number, then the coefficients of K1, K2, K3, K4.



 DIVISION 2 CONE JUNCTION - LARGE-END COEFFICIENTS (ASME VIII-2 4.3.11)
 ----------------------------------------------------------------------

 Row        K1 (cubic)      K2 (cubic)      K3 (rational)   K4 (rational)
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {
  {        {               {               {               {

 Columns read on r = t_C/t_L (1.0 to 2.0); cubic factors have 10 rows.
