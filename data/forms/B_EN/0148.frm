% Skirt junctions B and C, EN 13445-3 16.12: combined stresses 7 to 12
% against their limits.


 SKIRT JUNCTION - COMBINED STRESS CHECK 7 TO 12 (EN 13445-3 16.12)

 s7 ........................ {                  limit  {                   {
 s8 ........................ {                  limit  {                   {
 s9 ........................ {                  limit  {                   {
 s10 ....................... {                  limit  {                   {
 s11 ....................... {                  limit  {                   {
 s12 ....................... {                  limit  {                   {

 Limits: s7, s8 3 f; s9, s10 (3 - 2/3 (s_Zp/f)^2) f_Z;
 s11, s12 (3 - 2/3 (s_Zq/f)^2) f_Z. **** marks a stress above its limit.
