% Fixed-tubesheet exchanger: large nozzle openings (inside diameter above
% 0.3 D) near a tubesheet, whose edge should lie at least 1.8 sqrt(D t)
% from it; D and t are the corroded inside diameter and wall of the
% cylinder the nozzle sits in.


 NOZZLES NEAR A TUBESHEET
 ------------------------
                          Shell       Front channel  Rear channel
 Diameter, D ............ {           {              {
 Wall, t ................ {           {              {
 1.8 sqrt(D t) .......... {           {              {
 Lengths in {
                 Front channel  Shell, front   Shell, rear    Rear channel
 Opening, d ..... {             {              {              {
 0.3 D .......... {             {              {              {
 1.8 sqrt(D t) .. {             {              {              {
 Distance ....... {             {              {              {
