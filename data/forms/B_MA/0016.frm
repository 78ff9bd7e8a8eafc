% Change codes: the stored change-code lines, nine to a page, for editing.
% Fields: nine lines of 79 characters, the reply place (one blank), the page
% number.


 CHANGE CODES - THE STORED LINES
 -------------------------------

{
{
{
{
{
{
{
{
{

 Reply (7 previous page of lines, 8 next page, blank to accept) {
 Page of change-code lines (1: lines 1 to 9, 2: lines 10 to 18) {

 Each line holds keywords with their values, for example SHTH=0.5, TSTP=225.
 FILE=name reads the include file name.KMI of the job folder in place of the
 keyword. Accepted lines are read from line 1; blank lines are closed up.
