% ASME VIII-2 4.18.8 fixed tubesheet with an expansion joint of stiffness
% KJ from the thick-joint server, load cases 1 to 8: shell-side and
% tube-side pressures, shell axial membrane stress and the axial
% displacement the joint takes per element (of the analysis pass whose load
% case was stored). A key of its own: B_TE0005 is the VIII-1 page, which
% also shows the shell thicknesses.


 SHELL AND EXPANSION JOINT PER LOAD CASE (ASME VIII-2 4.18.8)
 ------------------------------------------------------------
 Number of joint elements, n .......... {
 Shell section, pi ts (Ds + ts) ....... {
 Joint stiffness, KJ .................. {
 Load case   Ps           Pt           Shell axial   Joint displacement
             {            {            {             {
 1           {            {            {             {
 2           {            {            {             {
 3           {            {            {             {
 4           {            {            {             {
 5           {            {            {             {
 6           {            {            {             {
 7           {            {            {             {
 8           {            {            {             {
