% Gasket and bolting of a bolted flange, ASME VIII-1 Appendix 2-5:
% gasket factors m and y (Table 2-5.1), b0 and b (Table 2-5.2), bolt spacing
% factor of 2-7 / TEMA RCB-11.23 and bolt allowables Sb and Sa.


 GASKET AND BOLTING, ASME VIII-1 APPENDIX 2-5
 Gasket material: {
 Gasket outside diameter ..  {               Gasket width, N ..  {
 Gasket thickness .........  {               Eff. width, b ....  {
 Seating stress, y ........  {               Gasket factor, m .  {
 y used (Table 2-5.1) .....  {               m used ...........  {
 Gasket stress, Ab*Sa/Ag     {               {                   {
 Gasket OD clearance ......  {               Rib length, Lr ...  {
 Basic width, b0 ..........  {               Rib width, br ....  {
 Facing sketch (Table 2-5.2) {               Column .........    {
 Bolting:  {
 Bolt diameter, {                      {
 Number of bolts, n .......  {               Root area, 1 bolt   {
 Max. bolt spacing, Bsmax =  {
 Bolt spacing, Bs .........  {               Min. spacing, Bmin  {
 Max. spacing, Bsmax ......  {
 Spacing factor, Cf =        {
 Spacing factor, Cf .......  {               Before limits ....  {
 Bolt allowable, Sb .......  {               Bolt allowable, Sa  {
