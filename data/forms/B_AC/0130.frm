% Two-thirds rule of a large hillside opening, ASME VIII-1 Appendix
% 1-7(a): in the plane of the chord within 0.75 of its width, in the plane
% of the axis within L' of the axis.


 LARGE HILLSIDE OPENING, TWO-THIRDS RULE (ASME VIII-1 1-7(a))
                               Plane of the chord    Plane of the axis
 Limit, 0.75*width / L' ...... {                     {
 Pad within the limit ........ {                     {
 A1 within the limit ......... {                     {
 A5 within the limit ......... {
 Available within the limit .. {                     {
 Two-thirds of required ...... {                     {
 Two-thirds rule: {
