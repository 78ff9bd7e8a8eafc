% Saddle design: tension of the splitting force on its effective area (limit
% 0.6 S), the bending of the saddle section by the splitting force (limit 2/3
% S), the bearing pressure and the bending of the base plate (limit 2/3 S).
% Each check ends with its verdict.


 SADDLE DESIGN - SPLITTING FORCE AND BASE PLATE
 ----------------------------------------------------------------------------
 Tension stress, Fs/As ......................... {
 Allowable, 0.6 S .............................. {
 Verdict ....................................... {
 Lever arm of Fs, d ............................ {
 Bending moment, M = Fs*d ...................... {
 Centroid of the saddle section, c ............. {
 Moment of inertia of the section, I ........... {
 Bending stress, M*c/I ......................... {
 Allowable, 2/3 S .............................. {
 Verdict ....................................... {
 Base plate area, Ab ........................... {
 Bearing pressure, Q/Ab ........................ {
 Base plate bending moment, Mb ................. {
 Base plate section modulus, Z ................. {
 Base plate bending stress, Mb/Z ............... {
 Allowable, 2/3 S .............................. {
 Verdict ....................................... {
