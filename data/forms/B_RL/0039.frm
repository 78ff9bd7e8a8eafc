% Fixed tubesheet, VIII-2 4.18.8.4 step 9, tube buckling: the tube span l
% and its factor k of the layout, the buckling length lt the analysis
% used, rt = sqrt(dt^2 + (dt - 2 tt)^2)/4, Ft = lt/rt and
% Ct = sqrt(2 pi^2 Et/Syt).


 TUBE BUCKLING
 Span factor k {          unsupported span l {
 Buckling length of the analysis, lt ........ {
 rt = sqrt(dt^2 + (dt - 2 tt)^2)/4
    = sqrt({          ^2 + ({          - 2*{          )^2)/4
    = {
 Ft = lt/rt = {           /{           = {
 Ct = sqrt(2 pi^2 Et/Syt) = sqrt(2 pi^2*{              /{
      ) = {
