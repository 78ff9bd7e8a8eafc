% ASME VIII-1 UHX-14 floating-head tubesheet: geometry of the tube bundle,
% shell and channel, the flange bolting, the tubesheet thickness with the
% verdict of the bending check, the pressures and the mean coefficients of
% thermal expansion (times 1E6) and Poisson's ratios of the parts.


 Tube end length ...................... {            given {
 Outermost tube radius, ro ............ {            tube wall tt {
 Allowable Ss, Sc, shell band ......... {            {            {
 Diameters C', Gs, Gc ................. {            {            {
 Shell inside radius, as .............. {            channel ac {
 Shell thickness, ts .................. {            channel tc {
 Shell band ts,1, channel Dc .......... {            {
 Shell Ds, tube length L (Xa) ......... {            {
 Number of tubes, Nt .................. {
 Tube buckling length, k l ............ {
 Bolt circle diameter, C .............. {            bolt load W {
 Tubesheet thickness required, h ...... {            given {
{
 Pressures: shell Ps {          tube Pt {          {          {
 Expansion x 1E6: T's {       T'c {       T' {       per {   /{   /{
 Poisson's ratio: shell {       tubes {       channel {       tubesheet {
