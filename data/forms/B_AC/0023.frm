% Flange moments, ASME VIII-1 Appendix 2-6: operating moment Mo = MD +
% MG + MT, seating moment Mg = W hG, the design moment M and its product
% with the bolt-spacing factor Cf of 2-7 (TEMA RCB-11.23).


 {
 MOMENTS, ASME VIII-1 APPENDIX 2-6           {
 MD = HD*hD ...............  {
 MG = HG*hG ...............  {
 MT = HT*hT ...............  {
 Operating moment, Mo = {
 Mo .......................  {               Mo, vacuum .......  {
 Seating moment, Mg =   {
 Mg .......................  {               Mg*Sfo/Sfa .......  {
 Design moment, M .........  {               M*Cf .............  {
 {                           {
