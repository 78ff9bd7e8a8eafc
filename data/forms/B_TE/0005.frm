% Fixed tubesheet with an expansion joint of stiffness KJ, load cases 1 to 8:
% shell-side and tube-side pressures, shell axial membrane stress and the
% axial displacement the joint takes per element.
% Joint displacement per element from the shell axial load and the
% joint's own pressure load.


 SHELL AND EXPANSION JOINT PER LOAD CASE (ASME VIII-1 UHX-13)
 ------------------------------------------------------------
 Number of joint elements, n .......... {
 Shell section, pi ts (Ds + ts) ....... {
 Joint stiffness, KJ .................. {
 Shell thickness, ts .................. {
 Shell thickness raised ............... {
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
