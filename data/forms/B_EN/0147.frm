% Skirt junctions B and C, EN 13445-3 16.12: combined stresses 1 to 6
% against their limits (3 - 2/3 (s/f)^2) f and 3 f.


 SKIRT JUNCTION - COMBINED STRESS CHECK 1 TO 6 (EN 13445-3 16.12)

 s1 ........................ {                  limit  {                   {
 s2 ........................ {                  limit  {                   {
 s3 ........................ {                  limit  {                   {
 s4 ........................ {                  limit  {                   {
 s5 ........................ {                  limit  {                   {
 s6 ........................ {                  limit  {                   {

 Limits: s1, s2 (3 - 2/3 (s_p/f)^2) f; s3, s4 (3 - 2/3 (s_q/f)^2) f;
 s5 to s8 3 f. **** marks a stress above its limit.
