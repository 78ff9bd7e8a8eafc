% Bolted flange design data, ASME VIII-1 Appendix 2 (VIII-2 4.16):
% pressures, temperature, allowable stresses Sfo and Sfa (2-8), the
% flange dimensions A, B, C, G, g0, g1, h, R and t of Figs. 2-4 and the
% maximum allowable working pressure at the design temperature with the
% thickness t (UG-98), rated by every check that designed the flange (a
% flange checked as integral and as loose by the lesser rating), and the
% check that limits it; the pages that follow work the design pressure P.


 {
 {                                  {      {
 {                               {
 Flange type: {
 Material:    {
 Design pressure, P .......  {               Design temperature  {
 Side design pressure .....  {               With static head .  {
 External pressure, PE ....  {               B1 = B + g1 ......  {
 Corrosion allowance, bore   {               Corrosion, OD ....  {
 Allowable stress, Sfo ....  {               Allowable, Sfa ...  {
 Outside diameter, A ......  {               Dish radius, L ...  {
 Bore, B ..................  {               Hub thickness, g1   {
 Bolt circle, C ...........  {               Neck thickness, g0  {
 Gasket reaction dia., G ..  {               Hub length, h ....  {
 R = (C-B)/2 - g1 .........  {               (A-C)/2 ..........  {
 Flange thickness, t ......  {               MAWP at t ........  {
 {                               {
 Cladding thickness .......  {
 {                               {
 {
 {
