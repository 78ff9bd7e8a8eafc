% ASME VIII-1 UHX-15 tube-to-tubesheet joint, the operating load cases 9 to
% 13 given case by case: the joint load Wt of each case against the
% allowable joint loads Lmax of the joint's row of Table A-2, without and
% with the joint qualification test, the load factor f and f times the
% tube strength.


 TUBE-TO-TUBESHEET JOINT LOADS, LOAD CASES 9 TO 13 (UHX-15, TABLE A-2)
 Joint type {
 Load case     9            10           11           12           13
 Description   {            {            {            {            {
 Loads in {
 Joint load, Wt{            {            {            {            {
 Lmax, no test {            {            {            {            {
 Lmax, tested  {            {            {            {            {
 Load factor f {            {            {            {            {
 f At Sa ......{            {            {            {            {
