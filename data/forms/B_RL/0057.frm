% ASME VIII-2 4.18 floating-head tubesheet: geometry of the tube bundle,
% shell and channel, bolting, the tubesheet thickness with the verdict of
% the bending check, pressures, expansion coefficients x 1E6, Poisson's ratios.


 Tube end length ...................... {            given {
 Outermost tube radius, ro ............ {            tube wall tt {
 Allowable stresses ................... {            {            {
 Lengths .............................. {            {            {
 Shell inside radius, as .............. {            channel ac {
 Shell thickness, ts .................. {            channel tc {
 Channel diameter ..................... {            {
 Shell inside diameter, Ds ............ {            {
 Number of tubes, Nt .................. {
 Tube span, l ......................... {
 Bolt circle diameter, C .............. {            bolt load W {
 Tubesheet thickness required, h ...... {            given {
{
 Pressures: shell Ps {          tube Pt {          {          {
 Expansion x 1E6: T's {       T'c {       T' {       per {   /{   /{
 Poisson's ratio: shell {       channel {       {       tubes {
