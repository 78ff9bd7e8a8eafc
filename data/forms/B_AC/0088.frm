% Pipe or nozzle neck, UG-45: the thickness given against the thickness the
% program chose, with the nominal pipe wall.


 PIPE OR NOZZLE NECK - THICKNESS USED (UG-45)
 Thickness given ........ {          {
 Thickness chosen ....... {          {
 {                  {             {
 {
 {              {
