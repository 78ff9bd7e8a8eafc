% Flange loads and moment arms, ASME VIII-1 Table 2-6: HD, HG, HT and
% the arms hD, hG, hT of integral, loose and lap-joint flanges.


 {
 LOADS AND MOMENT ARMS, ASME VIII-1 TABLE 2-6
 {
 HD = 0.785*B*B*P .........  {               HD, external .....  {
 HG = W - H ...............  {               HT = H - HD ......  {
 HT, external .............  {
 Seating load {                    {
 hD = {                      {               {
 {                           {
 hT = {                      {               {
 {                           {
