% U-tube tubesheet, ASME VIII-2 4.18.7: summary of the load cases:
% Channel stresses at the tubesheet against 1.5 Sc (design modulus) or SPS,c
% (elastic-plastic modulus, VIII-2 4.18.7.5).


 CHANNEL STRESSES OF THE LOAD CASES (VIII-2 4.18.7.4 step 11)
 Load case                  1           2           3           4
 Membrane in {           {           {           {           {
 Bending in {            {           {           {           {
 Total in {              {           {           {           {
 Allowables in {
 1.5 Sc ...............  {           {           {           {
 SPS,c ................  {           {           {           {
