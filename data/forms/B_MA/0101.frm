% MDMT of the rated parts (ASME VIII-1 UCS-66): the exemption curve of Fig.
% UCS-66 (A, B, C or D), the MDMT read from it for the governing thickness,
% the stress ratio and the reduction of Fig. UCS-66.1, and the part's MDMT;
% * marks the governing (warmest) MDMT of the vessel.


 MINIMUM DESIGN METAL TEMPERATURE (MDMT), ASME VIII-1 UCS-66
 {                                                                             U
                          Curve    MDMT of          Ratio    Reduction  Part
 Part                     UCS-66   the curve   +    Fig. {             MDMT
 Temperatures in {
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 {                          {        } {         }         }         } {       U
 * governing MDMT of the vessel    + entry marked by the MDMT calculation
 Page {   of {
