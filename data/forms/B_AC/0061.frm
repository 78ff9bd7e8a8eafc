% Local stresses at a nozzle in a spherical shell or formed head by WRC
% Bulletin 107: the shear stresses of MT, V1 and V2, the stress intensity
% at each point (WRC 107 Section 5) against the allowable local stress k S.


 {
 SHEAR STRESSES AND STRESS INTENSITIES, WRC 107     Stresses in {
                                     Au        Bu        Cu        Du
                                     Al        Bl        Cl        Dl
 Shear from MT                       {         {         {         {
                                     {         {         {         {
 Shear from V1                       {         {         {         {
                                     {         {         {         {
 Shear from V2                       {         {         {         {
                                     {         {         {         {
 Total shear                         {         {         {         {
                                     {         {         {         {
 S1,2 = (Sx + Sy)/2 +- sqrt(((Sx - Sy)/2)^2 + tau^2), totals and shear
 Intensity S = max(|S1|, |S2|, |S1 - S2|) in {         , k*S in {
 Intensity S                         {         {         {         {
                                     {         {         {         {
 Allowable local stress, k*S, in {
 Allowable k*S                       {         {         {         {
                                     {         {         {         {
 {
