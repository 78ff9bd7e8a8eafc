% Bolt loads of a bolted flange, ASME VIII-1 Appendix 2-5: Hp, H, Wm1,
% Wm2, required and actual bolt areas Am and Ab, the flange design bolt
% load W (2-5(e)) and the minimum gasket width Nmin. Am is the larger of
% Wm1/Sb and Wm2/Sa; its caption names the one that governs. The gasket and
% rib stress Sg = Ab Sa/(pi N G + 2 br Lr) takes the rib at the contact
% width 2 br that its joint-contact load Hp = 2 br Lr mr P takes.


 {
 BOLT LOADS, ASME VIII-1 APPENDIX 2-5
 Joint-contact load, Hp ...  {
 {                           {
 {                           {
 {                 {         {
                             Gasket            Bolting
 Wm1 = {                     {                 {
 Wm2 = {
 Seating load, Wm2 ......    {                 {
 Am = {                      {             Bolt area, Ab {
 Ratio Ab/Am ..............  {
 W = {                       {
 {
 Min. gasket width, Nmin ..  {
 Gasket+rib stress, Sg ....  {
 Bolt torque, T=0.2*W*d/n .  {
