% U-tube tubesheet, ASME VIII-2 4.18: the figure page of rich-text output;
% the sketch of the configuration follows it.


 {                        U-TUBE TUBESHEET, ASME VIII-2 4.18
 Tubesheet configuration {
 Load case that governs the required thickness .... {
