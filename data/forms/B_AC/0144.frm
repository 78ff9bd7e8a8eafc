% Two-thirds rule under external pressure of a large hillside opening,
% ASME VIII-1 Appendix 1-7(a) with UG-37(d)(1): two-thirds of the
% required area of each plane within its limit.


 LARGE HILLSIDE OPENING, EXTERNAL PRESSURE, TWO-THIRDS RULE (1-7(a))
                               Plane of the chord    Plane of the axis
 Limit, 0.75*width / L' ...... {                     {
 Pad within the limit ........ {                     {
 A1 within the limit ......... {                     {
 A5 within the limit ......... {
 Available within the limit .. {                     {
 Two-thirds of Ae ............ {                     {
 Two-thirds rule: {
