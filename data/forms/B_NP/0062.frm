% Division 2 cone-to-cylinder junction, small end (ASME VIII-2 4.3.11): the
% fitted factor coefficients interpolated on t_C/t_S. Fields, per row 1 to 11:
% the row number, then the coefficients of K5, K6, K7, K8.



 DIVISION 2 CONE JUNCTION - SMALL-END COEFFICIENTS (ASME VIII-2 4.3.11)
 ----------------------------------------------------------------------

 Row        K5 (cubic)      K6 (rational)   K7 (rational)   K8 (cubic)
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

 Columns read on r = t_C/t_S (1.0 to 2.0); cubic factors have 10 rows.
