% Change codes: a stored change-code line that cannot be used. The page shows
% the nine stored lines of its page of lines (lines 1-9 or 10-18), the keyword
% at which the reading of the line stopped and the number of the page.
% Fields: nine lines of 79 characters, the keyword (4), the page number.


 CHANGE CODES - A LINE CANNOT BE USED
 ------------------------------------

{
{
{
{
{
{
{
{
{

 Keyword at which the reading stopped ........................ {
 Page of change-code lines (1: lines 1 to 9, 2: lines 10 to 18) {

 A line cannot be used when a keyword is not in the change-code table, a
 value is not a number, an include-file name is not a plain name of at most
 8 letters, digits or underscores, the include file is missing, or the report
 language asked for has no language file. A corrected line is read again
 with all lines from line 1; a line left as it stands is skipped.
