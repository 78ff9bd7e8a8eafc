% MDMT verdict of each side (ASME VIII-1 UCS-66): the required MDMT (the
% specified one, items 1716 and 1717), the MDMT the side's parts achieve
% (the warmest part MDMT of the entry pages), the part that sets it and the
% verdict; a required MDMT colder than the achieved one needs impact testing
% (Warning 873). A Division 2 job is worked by these Division 1 rules: the
% line under the title says so.


 MINIMUM DESIGN METAL TEMPERATURE (MDMT), VERDICT (UCS-66)
 {                                                                             U
 ----------------------------------------------------------------------------
 Temperatures in {
 Shell side
   Required MDMT (specified) ............ {
   MDMT the parts achieve ............... {
   Governing part ....................... {
   Verdict .............................. {
 Tube side
   Required MDMT (specified) ............ {
   MDMT the parts achieve ............... {
   Governing part ....................... {
   Verdict .............................. {

 A part whose MDMT is warmer than the required one is impact tested
 (UCS-66, UG-84) or made of a material rated colder.
