% U-tube tubesheet, ASME VIII-2 4.18.7: shell and channel at the tubesheet
% in the corroded and the new condition, the shell band, the required and
% the worked tubesheet thickness of both conditions, and the lengths of
% shell and channel that VIII-2 4.18 requires (1.8 sqrt(D t)).


 SHELL, CHANNEL AND TUBESHEET DIMENSIONS (VIII-2 4.18.7)
 {
                                        Corroded            New
 Shell inside diameter, Ds ........... {                   {
 Channel inside diameter, Dc ......... {                   {
 Shell thickness, ts ................. {                   {
 Shell band thickness, ts ............ {                   {
 Channel thickness, tc ............... {                   {
 Required tubesheet thickness, h ..... {                   {
 Tubesheet thickness worked, h ....... {                   {
 Minimum shell length, 1.8 sqrt(Ds ts) ..... {
 Minimum channel length, 1.8 sqrt(Dc tc) ... {
