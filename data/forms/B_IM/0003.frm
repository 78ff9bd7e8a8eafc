% U-tube tubesheet, ASME VIII-1 UHX-12: the figure page of rich-text
% output; the sketch of the configuration follows it.


 {                        U-TUBE TUBESHEET, ASME VIII-1 UHX-12
 Tubesheet configuration of Fig. UHX-12.1 {
