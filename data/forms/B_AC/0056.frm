% Local stresses at a nozzle in a cylindrical shell by WRC Bulletin 107:
% the shear stresses of MT, VC and VL, the stress intensity at each point
% (WRC 107 Section 5: the largest of |S1|, |S2| and |S1 - S2| of the
% principal stresses of the total stresses and the total shear) against
% the allowable local stress k S.


 {
 SHEAR STRESSES AND STRESS INTENSITIES, WRC 107     Stresses in {
                                     Au        Bu        Cu        Du
                                     Al        Bl        Cl        Dl
 Shear from MT                       {         {         {         {
                                     {         {         {         {
 Shear from VC                       {         {         {         {
                                     {         {         {         {
 Shear from VL                       {         {         {         {
                                     {         {         {         {
 Total shear                         {         {         {         {
                                     {         {         {         {
 S1,2 = (Sphi + Sx)/2 +- sqrt(((Sphi - Sx)/2)^2 + tau^2), totals and shear
 Intensity S = max(|S1|, |S2|, |S1 - S2|) in {         , k*S in {
 Intensity S                         {         {         {         {
                                     {         {         {         {
 Allowable local stress, k*S, in {
 Allowable k*S                       {         {         {         {
                                     {         {         {         {
 {
