% MDMT of the rated parts (ASME VIII-1 UCS-66): the exemption curve of Fig.
% UCS-66 (A, B, C or D), the MDMT read from it for the governing thickness,
% the stress ratio and the reduction of Fig. UCS-66.1, and the part's MDMT;
% * marks the governing (warmest) MDMT of the vessel; + a P-No. 1 Group 1
% or 2 part thin enough for UG-20(f): in a hydrotested vessel designed for
% -20 F to 650 F (-29 C to 345 C) it stands at -20 F (-29 C) unless its
% curve and ratio give a colder MDMT.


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
 * governing MDMT of the vessel    + thin P-No. 1 part, UG-20(f) exemption
 Page {   of {
